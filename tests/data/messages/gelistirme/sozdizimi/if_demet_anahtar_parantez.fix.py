mesafe = {("Ankara", "İstanbul"): 450, ("Ankara", "İzmir"): 590, ("İstanbul", "İzmir"): 480}
a = input("Nereden: ")
b = input("Nereye: ")
km = mesafe.get((a, b), mesafe.get((b, a)))
if km is None:
    print("Mesafe bilinmiyor")
else:
    print(a, "-", b, ":", km, "km")
