/*
 * Encodes the radio settings and then each model that is not empty into a scratch buffer, keeping
 * only the errors the codec reports. The bytes are dropped; lines() and listText() flatten the
 * errors for display.
 */
#include "exportcheck.h"

#include "kelvrainterface.h"
#include "radiodata.h"

#include <cstring>

ExportCheck::ExportCheck(const RadioData& radioData)
{
  QByteArray data;
  QStringList errors;
  writeRadioSettingsToByteArray(radioData.generalSettings, data, &errors);
  if (!errors.isEmpty())
    problems.append({tr("Radio settings"), errors});
  for (int i = 0; i < radioData.models.size(); i++) {
    const ModelData& model = radioData.models[i];
    if (model.isEmpty())
      continue;
    errors.clear();
    writeModelToByteArray(model, data, &errors);
    if (errors.isEmpty())
      continue;
    // strnlen() stops at the array's end, so a name that fills it without a terminating zero is
    // read correctly.
    QString name = QString::fromLocal8Bit(model.name, int(strnlen(model.name, sizeof(model.name)))).trimmed();
    if (name.isEmpty())
      name = QString::fromLocal8Bit(model.filename);
    problems.append({tr("Model %1 (%2)").arg(i + 1).arg(name), errors});
  }
}

QStringList ExportCheck::lines() const
{
  QStringList result;
  for (const Problem& problem : problems) {
    for (const QString& error : problem.errors)
      result << QString("%1: %2").arg(problem.record, error);
  }
  return result;
}

QString ExportCheck::listText() const
{
  return lines().join("\n");
}
