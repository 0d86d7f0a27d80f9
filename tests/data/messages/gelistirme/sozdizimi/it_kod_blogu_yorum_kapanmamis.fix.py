sayi = int(input("Bir sayı: "))
print("Karesi:", sayi ** 2)
"""
print("Küpü:", sayi ** 3)
print("Karekökü:", sayi ** 0.5)
"""
print("Program bitti.")
