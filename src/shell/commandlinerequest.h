#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the desktop application's command line asks for: a radio file to open
// and, with "--print", one model of it to print into a file.
struct CommandLineRequest
{
  QString radioFile;
  bool printMode = false;
  int modelIndex = -1;
  QString printFile;

  // Element 0 is the program.
  static CommandLineRequest parse(const QStringList& arguments);
  // The radio file has a suffix that the command line opens.
  bool opensRadioFile() const;
  // Printing applies to a loaded document holding `modelCount` slots.
  bool printsModel(int modelCount) const;

  // The Qt platform a run needs when it is given no window system: "offscreen"
  // for --version and --print when the environment names no display and no
  // platform, otherwise empty (Qt's own choice).
  static QByteArray platformWithoutDisplay(const QStringList& arguments, const QByteArray& platform,
                                           const QByteArray& display, const QByteArray& waylandDisplay);
};
