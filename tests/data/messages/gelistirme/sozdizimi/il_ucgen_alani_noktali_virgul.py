taban = float(input("Üçgenin tabanı: "))
yükseklik = float(input("Üçgenin yüksekliği: "))
if taban > 0 and yükseklik > 0;
    alan = taban * yükseklik / 2
    print("Üçgenin alanı:", alan)
else:
    print("Değerler pozitif olmalı.")
