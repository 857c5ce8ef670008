#pragma once

#include "plinstoreobj.h"

// Last known build revision of each firmware id, kept in the group "FwRevisions".
class FwRevision : public PlinStoreObj
{
  public:
    int get(const QString & firmwareId) const;
    void set(const QString & firmwareId, int revision);
    void remove(const QString & firmwareId);
};
