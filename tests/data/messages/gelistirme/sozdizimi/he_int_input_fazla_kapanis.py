# Kare ve küp hesaplama
sayi = int(input("Bir sayı: ")))
print("Sayının karesi:", sayi ** 2)
print("Sayının küpü:", sayi ** 3)
print("Yarısı:", sayi / 2)
