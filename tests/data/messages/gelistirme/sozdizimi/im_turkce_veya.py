hava = input("Hava nasıl (güneşli/yağmurlu/karlı): ")
if hava == "yağmurlu" veya hava == "karlı":
    print("Şemsiyeni al")
else:
    print("Güneş gözlüğünü unutma")
