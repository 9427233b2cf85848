/*
 * Registers the types of the services, those for ads included.
 */
#pragma once

void RegisterServicesTypes();
