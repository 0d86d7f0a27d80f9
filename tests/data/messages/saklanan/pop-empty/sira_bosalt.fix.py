def siradaki(sira):
    return sira.pop(0)

kuyruk = ["Ali", "Veli"]
print(siradaki(kuyruk))
print(siradaki(kuyruk))
