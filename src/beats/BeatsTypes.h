#pragma once

void RegisterBeatsTypes();
