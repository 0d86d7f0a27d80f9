hava = input("Hava nasıl (güneşli/yağmurlu/karlı): ")
if hava == "yağmurlu" or hava == "karlı":
    print("Şemsiyeni al")
else:
    print("Güneş gözlüğünü unutma")
