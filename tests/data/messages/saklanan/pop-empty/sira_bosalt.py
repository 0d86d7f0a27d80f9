def siradaki(sira):
    return sira.pop(0)

kuyruk = ["Ali"]
print(siradaki(kuyruk))
print(siradaki(kuyruk))
