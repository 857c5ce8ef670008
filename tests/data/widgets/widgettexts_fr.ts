<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>Tout choisir</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>Copier en CSV</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>h</source>
        <translation>H</translation>
    </message>
    <message>
        <source>m</source>
        <translation>M</translation>
    </message>
    <message>
        <source>s</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>CurveGroup</name>
    <message>
        <source>Func</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
</context>
<context>
    <name>GVarData</name>
    <message>
        <source>Own value</source>
        <translation>Valeur propre</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>Valeur de la phase %1</translation>
    </message>
</context>
</TS>
