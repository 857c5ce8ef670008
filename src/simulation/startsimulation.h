#pragma once

class QWidget;
class RadioData;

// Opens the application-modal simulator on a copy of the radio data (-1: the whole radio).
void startSimulation(QWidget * parent, RadioData & radioData, int modelIdx);

// Makes the simulator's built-in pictures, icons and style sheet available.
void initSimulationResources();

// Installs startSimulation as the shell's simulate launcher.
void installSimulationLaunchers();
