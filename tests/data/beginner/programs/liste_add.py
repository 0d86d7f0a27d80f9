meyveler = ["elma"]
meyveler.add("armut")
