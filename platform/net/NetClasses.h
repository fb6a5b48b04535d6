// Registers the e-mail components with the component model, so that form files can create them.
#pragma once

void RegisterNetClasses();
