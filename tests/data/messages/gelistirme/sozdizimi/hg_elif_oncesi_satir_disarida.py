n = int(input("Sayı: "))
if n > 0:
    print("Pozitif sayı")
print("Karekökü:", round(n ** 0.5, 2))
elif n < 0:
    print("Negatif sayı")
else:
    print("Sıfır")
