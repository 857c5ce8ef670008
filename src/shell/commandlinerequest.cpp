/*
 * Turns the argument list into a request and answers what to do with it: open a radio file, print
 * a model, or run without a display. parse() takes the values unchecked; opensRadioFile() and
 * printsModel() decide afterwards whether they can be used.
 */
#include "commandlinerequest.h"

#include "storage.h"

CommandLineRequest CommandLineRequest::parse(const QStringList& arguments)
{
  CommandLineRequest request;
  request.printMode = arguments.contains("--print", Qt::CaseSensitive);
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // An option without a following value is ignored.
    const bool hasValue = i + 1 < arguments.size();
    // Models count from 1 on the command line: "--model 3" gives index 2. Text that is no number
    // gives -1, which printsModel() refuses.
    if (argument.contains("--model") && hasValue)
      request.modelIndex = arguments.at(i + 1).toInt() - 1;
    if (argument.contains("--filename") && hasValue)
      request.printFile = arguments.at(i + 1);
  }
  // The radio file is taken from the first place after the program, whatever stands there.
  if (arguments.size() >= 2)
    request.radioFile = arguments.at(1);
  return request;
}

bool CommandLineRequest::opensRadioFile() const
{
  if (radioFile.isEmpty())
    return false;
  switch (getStorageType(radioFile)) {
    case STORAGE_TYPE_GORM:
    case STORAGE_TYPE_VELM:
    case STORAGE_TYPE_BIN:
    case STORAGE_TYPE_KVR:
      return true;
    default:
      return false;
  }
}

bool CommandLineRequest::printsModel(int modelCount) const
{
  // An empty document has modelCount 0, so no index passes.
  return printMode && modelIndex >= 0 && modelIndex < modelCount && !printFile.isEmpty();
}

QByteArray CommandLineRequest::platformWithoutDisplay(const QStringList& arguments, const QByteArray& platform,
                                                      const QByteArray& display, const QByteArray& waylandDisplay)
{
  if (!platform.isEmpty() || !display.isEmpty() || !waylandDisplay.isEmpty())
    return QByteArray();
  if (arguments.contains("--version") || arguments.contains("--print"))
    return "offscreen";
  return QByteArray();
}
