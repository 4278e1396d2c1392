#pragma once

class Services;

// The four-line message of every command that needs draws when there are none.
void ShowNoRecordsMessage(Services& services);

// The About box: the version line and its underline.
void ShowAbout(Services& services);
