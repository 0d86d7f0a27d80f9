isimler = ["Ali", "Veli", "Ayşe"]
for i in range(len(isimler)):
    print(isimler[i])
