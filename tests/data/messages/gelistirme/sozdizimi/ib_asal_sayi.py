sayı = int(input("Bir sayı girin: "))
asal = True
if sayı < 2:
    asal = False
for i in range(2, sayı):
    if sayı % i = 0:
        asal = False
        break
if asal:
    print(sayı, "asaldır")
else:
    print(sayı, "asal değildir")
