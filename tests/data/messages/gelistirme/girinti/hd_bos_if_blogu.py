sayı = int(input("Bir sayı: "))
if sayı < 0:
    # negatifse uyar
print("Sayı:", sayı)
print("Program sona erdi")
