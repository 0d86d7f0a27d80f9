cumle = input("Bir cümle yaz: ")
sayac = 0
for harf in cumle:
    if harf == " ":
        sayac + = 1
print("Kelime sayısı:", sayac + 1)
