notu = int(input("Sınav notun: "))
durum = "Geçti" if notu >= 50 else "Kaldı"
print("Durumun:", durum)
print("Ortalamaya katkı:", notu / 2)
