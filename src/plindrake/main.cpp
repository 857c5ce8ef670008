#include "version.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--version") {
      std::printf("%s\n", PLINDRAKE_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kelvra Plindrake");
  QApplication::setOrganizationName("Kelvra");
  return 0;
}
