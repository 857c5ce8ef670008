#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kelvra Simulator");
  QApplication::setApplicationVersion(PLINDRAKE_VERSION);
  QApplication::setOrganizationName("Kelvra");
  return 0;
}
