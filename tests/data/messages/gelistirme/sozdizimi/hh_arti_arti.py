kelime = input("Bir cümle yazın: ")
bosluk = 0
for karakter in kelime:
    if karakter == " ":
        bosluk++
print("Kelime sayısı:", bosluk + 1)
