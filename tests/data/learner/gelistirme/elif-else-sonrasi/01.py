puan = int(input("Sınav puanınızı girin: "))

if puan >= 85:
    harf = "A"
elif puan >= 70:
    harf = "B"
else:
    harf = "F"
elif puan >= 50:
    harf = "C"

print("Harf notunuz:", harf)
if harf == "F":
    print("Bütünleme sınavına girmeniz gerekiyor.")
