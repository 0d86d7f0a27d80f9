#pragma once

class RecentManager;

// Makes the store's failed removals show the program's critical message box
// "Listeden çıkarma işlemi gerçekleştirilemedi!" (its errors reach the caller of removeItem).
void useRemoveFailureBox(RecentManager &rm);
