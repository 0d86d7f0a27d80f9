cumle = input("Bir cümle yazın: ")
adet = 0
for harf in cumle:
    if harf == "a":
        adet += 1
print("a harfi", adet, "kez geçiyor")
