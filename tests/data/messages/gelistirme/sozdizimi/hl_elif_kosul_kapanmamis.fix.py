puan = int(input("Puan: "))
if puan >= 85:
    harf = "A"
elif (puan >= 70 and
      puan < 85):
    harf = "B"
else:
    harf = "C"
print("Harf notunuz:", harf)
