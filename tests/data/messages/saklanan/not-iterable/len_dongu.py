isimler = ["Ali", "Veli", "Ayşe"]
for i in len(isimler):
    print(isimler[i])
