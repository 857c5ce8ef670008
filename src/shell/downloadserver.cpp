#include "downloadserver.h"

#include "appdata.h"

namespace {
const char* const DEFAULT_SERVER = "https://downloads.plindrake.invalid";
}  // namespace

QString DownloadServer::defaultBaseUrl()
{
  return DEFAULT_SERVER;
}

QString DownloadServer::baseUrl()
{
  QString url = g.downloadServer();
  while (url.endsWith('/'))
    url.chop(1);
  return url.isEmpty() ? QString(DEFAULT_SERVER) : url;
}

void DownloadServer::setBaseUrl(const QString& url)
{
  g.downloadServer(url.isEmpty() ? QString(DEFAULT_SERVER) : url);
}

QString DownloadServer::rebase(const QString& url)
{
  const QString base = baseUrl();
  if (url.startsWith(DEFAULT_SERVER) && base != DEFAULT_SERVER)
    return base + url.mid(int(qstrlen(DEFAULT_SERVER)));
  return url;
}
