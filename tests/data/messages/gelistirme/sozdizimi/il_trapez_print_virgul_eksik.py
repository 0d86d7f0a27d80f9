a = float(input("Alt taban: "))
c = float(input("Üst taban: "))
h = float(input("Yükseklik: "))
alan = (a + c) / 2 * h
print("Yamuğun alanı", alan "birimkare")
