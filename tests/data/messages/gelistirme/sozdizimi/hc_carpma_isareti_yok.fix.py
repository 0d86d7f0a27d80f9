taban = float(input("Üçgenin tabanı: "))
yukseklik = float(input("Yüksekliği: "))
alan = (taban * yukseklik) / 2
print("Üçgenin alanı:", alan)
