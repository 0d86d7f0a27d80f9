sayı = 36
bolenler = []

for bolen in range(1, sayı + 1):
    if sayı % bolen == 0:
        bolenler.append(bolen)

print(sayı, "sayısının bölenleri:", bolenler)
print("Bölen sayısı:", len(bolenler))
if len(bolenler) == 2:
    print("Bu bir asal sayıdır.")
else:
    print("Bu bir asal sayı değildir.")
