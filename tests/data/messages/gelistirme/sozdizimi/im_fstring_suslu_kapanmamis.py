puan = int(input("Puan: "))
if 90 <= puan <= 100:
    harf = "AA"
elif 80 <= puan < 90:
    harf = "BA"
elif 70 <= puan < 80:
    harf = "BB"
else:
    harf = "FF"
print(f"{puan puan için harf notu: {harf}")
