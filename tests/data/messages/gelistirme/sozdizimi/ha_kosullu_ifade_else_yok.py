vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
ortalama = vize * 0.4 + final * 0.6
durum = "Geçti" if ortalama >= 50
print(f"Ortalama: {ortalama:.1f} - {durum}")
