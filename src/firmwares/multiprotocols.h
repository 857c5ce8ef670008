/*
 * Declares a read-only table of multi-protocol module protocols, filled once from an initializer
 * list and shared through the global multiProtocols. Rows arrive as radio_mm_definition and are
 * kept as MultiProtocolDefinition, which adds the option range worked out from the option's name.
 * The static text functions need no object from the caller.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// Protocols, sub-types, failsafe support and options of a multi-protocol module.
class Multiprotocols
{
    Q_DECLARE_TR_FUNCTIONS(Multiprotocols)

  public:
    struct radio_mm_definition {
      int protocol;
      unsigned int maxSubType;
      bool hasFailsafe;
      QStringList subTypeNames;
      QString optionName;
    };

    struct MultiProtocolDefinition {
      int protocol;
      bool hasFailsafe;
      QStringList subTypeNames;
      QString optionName;

      int numSubTypes() const { return subTypeNames.length(); }
      int getOptionMin() const;
      int getOptionMax() const;

      // Explicit, so a raw row does not turn into a definition unnoticed.
      explicit MultiProtocolDefinition(const radio_mm_definition & rd);
    };

    Multiprotocols(std::initializer_list<radio_mm_definition> l);

    const MultiProtocolDefinition & getProtocol(int protocol) const;
    static QString protocolToString(int protocol, bool custom = false);
    static QString subTypeToString(int protocol, unsigned subType);

  private:
    std::vector<MultiProtocolDefinition> definitions;
};

extern const Multiprotocols multiProtocols;
