a = float(input("Alt taban: "))
b = float(input("Üst taban: "))
h = float(input("Yükseklik: "))
alan = (a + b) * h / 2
print("Yamuğun alanı:", alan)
