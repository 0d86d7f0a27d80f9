deger = float("")
