puan = int(input("Sınav puanınız (0-100): "))
if puan >= 85:
    print("Harf notunuz: AA")
elif puan >= 60:
    print("Harf notunuz: CC")
else:
    print("Harf notunuz: FF")
print("İyi tatiller!")
