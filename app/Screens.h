#pragma once
// Registers the factory of every screen with the navigator.
void RegisterScreens();
