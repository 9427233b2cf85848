#pragma once

// Makes the components of this folder known to content.
void RegisterAdTypes();
