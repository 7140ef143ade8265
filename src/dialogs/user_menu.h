// The USER MENU of the Utility pull-down: the user name, the company data
// and the customer data, each in its own OK/CANCEL dialog.
#pragma once

// Shows the USER MENU again after each dialog until "Exit user menu " or Esc.
void user_menu();
