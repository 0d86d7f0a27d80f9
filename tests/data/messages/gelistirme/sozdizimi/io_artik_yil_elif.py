yil = int(input("Yıl: "))
if yil % 400 == 0:
    print("Artık yıl")
elif yil % 100 == 0:
    print("Artık yıl değil")
elif yil % 4 = 0:
    print("Artık yıl")
else:
    print("Artık yıl değil")
