#pragma once

class QWidget;

// Gives every caption of the window that uses an abbreviation ("TOT", "NB/ANL") a tooltip
// explaining it, on the caption and on the control the caption names; group boxes and tabs
// by their titles. Captions without abbreviations keep the tooltips they have.
void ExplainAbbreviations(QWidget& window, int language);
