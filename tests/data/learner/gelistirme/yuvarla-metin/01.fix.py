print("Hava durumu yorumu")
sıcaklık = input("Bugünkü sıcaklık (°C): ")
if float(sıcaklık) < 0:
    print("Sıfırın", abs(float(sıcaklık)), "derece altındayız, çok soğuk!")
elif float(sıcaklık) < 15:
    print("Hava serin, ceket almayı unutmayın.")
else:
    print("Hava güzel, iyi günler!")
