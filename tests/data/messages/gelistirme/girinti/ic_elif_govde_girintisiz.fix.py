not_ = int(input("Notunuzu girin: "))
if not_ >= 85:
    print("Pekiyi")
elif not_ >= 70:
    print("İyi")
elif not_ >= 50:
    print("Orta")
else:
    print("Kaldınız")
