# girdi: 10 | 6
taban = float(input("Taban: "))
yukseklik = float(input("Yükseklik: "))
alan = taban * yukseklik / 2
print("Üçgenin alanı:", alan)
if alan > 25:
    print("Büyük bir üçgen")
