puan = int(input("Sınav puanınız (0-100): "))
if puan >= 85:
    print("Harf notunuz: AA")
else:
    print("Harf notunuz: FF")
elif puan >= 60:
    print("Harf notunuz: CC")
print("İyi tatiller!")
