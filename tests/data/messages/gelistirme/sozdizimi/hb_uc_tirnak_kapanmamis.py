print("""Menü:
1 - Çay
2 - Kahve
3 - Ayran)
seçim = input("Seçiminiz: ")
print(f"{seçim} numarayı seçtiniz.")
