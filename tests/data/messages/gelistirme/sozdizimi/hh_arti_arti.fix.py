kelime = input("Bir cümle yazın: ")
bosluk = 0
for karakter in kelime:
    if karakter == " ":
        bosluk += 1
print("Kelime sayısı:", bosluk + 1)
