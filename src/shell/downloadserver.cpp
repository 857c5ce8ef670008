#include "downloadserver.h"

#include "appdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {
const char* const PLACEHOLDER_SERVER = "https://downloads.plindrake.invalid";
}  // namespace

QString DownloadServer::defaultBaseUrl()
{
  return PLACEHOLDER_SERVER;
}

QString DownloadServer::baseUrl()
{
  QString url = g.downloadServer().trimmed();
  while (url.endsWith('/'))
    url.chop(1);
  // Settings written before the default became empty may still hold the placeholder.
  return url == PLACEHOLDER_SERVER ? QString() : url;
}

void DownloadServer::setBaseUrl(const QString& url)
{
  g.downloadServer(url);
}

QString DownloadServer::rebase(const QString& url)
{
  const QString base = baseUrl();
  if (url.startsWith(PLACEHOLDER_SERVER) && !base.isEmpty())
    return base + url.mid(int(qstrlen(PLACEHOLDER_SERVER)));
  return url;
}

QString DownloadServer::whereToSetText()
{
  const QString file = QSettings(PlinStoreObj::organization(), PlinStoreObj::application()).fileName();
  return QCoreApplication::translate("DownloadServer",
                                     "Set the server's address as the value of \"downloadServer\" in the settings "
                                     "file %1.")
    .arg(QDir::toNativeSeparators(file));
}
