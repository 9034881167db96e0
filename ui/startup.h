#pragma once

#include "help.h"
#include "seams.h"

#include <QString>

// The program file's name without its extension, every letter after the
// first in lower case.
QString TitleOfProgramFile(const QString &path);
QString ApplicationTitle();

// Creates the windows once, in their fixed order; the second one builds the
// preset reading into the first.
void CreateForms(kestren::RandomSource &random, kestren::Pauser &pauser, kestren::MessageStep &messages,
                 HelpViewerCall &help);
void DestroyForms();

int RunKestren(int argc, char **argv);
